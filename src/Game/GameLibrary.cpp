// Anchors the game library so that it links before the game has sources of its own.
namespace Game {
int GameLibraryVersion() { return 1; }
}
