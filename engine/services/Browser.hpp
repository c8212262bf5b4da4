#pragma once
// Opens a web or store page. Offline: nothing is launched, the page is recorded
// as a `url` event; an address that is not http, https or market, or that is
// malformed (empty links arrive unchanged from the feed), is refused as an
// `error` event.

#include <string_view>

namespace hover {

class Events;

class Browser {
 public:
  explicit Browser(Events& events) : events_(events) {}

  // True when the page was opened.
  bool open(std::string_view address);

 private:
  Events& events_;
};

}  // namespace hover
