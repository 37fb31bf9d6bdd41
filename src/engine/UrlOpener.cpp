/*
 * Passes addresses to the installed handler and logs a warning when there is none or it refuses.
 */
#include "engine/UrlOpener.h"

#include "engine/Log.h"

namespace engine {

namespace {
// Returns a reference so that SetHandler() can write through it; the local static starts as null
// on first use.
UrlOpener::Handler*& Installed() {
  static UrlOpener::Handler* handler = nullptr;
  return handler;
}
}  // namespace

void UrlOpener::SetHandler(Handler* handler) { Installed() = handler; }

UrlOpener::Handler* UrlOpener::CurrentHandler() { return Installed(); }

bool UrlOpener::Open(const std::string& url) {
  Handler* handler = Installed();
  if (handler == nullptr) {
    Log::Warning("no way to open \"" + url + "\" on this platform");
    return false;
  }
  if (!handler->OpenUrl(url)) {
    Log::Warning("the platform could not open \"" + url + "\"");
    return false;
  }
  return true;
}

}  // namespace engine
