// Anchors the framework library before it has sources of its own.
namespace Vantor {
int VantorLibraryVersion() { return 1; }
}
