#pragma once

#include <string>

namespace engine {

// Opens an address in the system's browser or store through the platform's opener (never a
// shell). A backend with a desktop installs its opener; without one nothing is opened.
class UrlOpener {
 public:
  class Handler {
   public:
    virtual ~Handler() = default;
    // True when the platform took the address.
    virtual bool OpenUrl(const std::string& url) = 0;
  };

  // The opener in use (null: none); the caller keeps it alive while it is installed.
  static void SetHandler(Handler* handler);
  static Handler* CurrentHandler();
  // Hands the address to the installed opener; false, with a log, when there is none or it failed.
  static bool Open(const std::string& url);
};

}  // namespace engine
