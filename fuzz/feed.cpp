// The promotion feed reader: the input is a feed document, parsed and read along
// the element paths and attributes the feed's reader asks for, then along paths
// and attribute names taken from the input itself.
#include <array>
#include <string_view>

#include "engine/services/Xml.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

struct Read {
  std::string_view path;
  std::array<std::string_view, 4> attributes;
};

constexpr std::array<Read, 3> kFeedReads = {{
    {"Tovmar", {"gameid", "imagep", "imagel", "linkto"}},
    {"Tovmar/promo", {"crossimagep", "crossimagel", "crosslinkto", ""}},
    {"Tovmar/g7", {"ratetext", "unlockmode", "downloadnow", "downloadnow_goto"}},
}};

void readAll(const hover::XmlElement& e) {
  e.name();
  e.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const std::string_view text = fuzz::bytes(data, size);
  const XmlDocument doc = XmlDocument::parse(text);
  doc.empty();
  for (const Read& r : kFeedReads) {
    const auto e = doc.first(r.path);
    if (!e) continue;
    readAll(*e);
    for (std::string_view a : r.attributes)
      if (!a.empty()) e->attribute(a);
  }
  // Paths the input names: every prefix of its first line, read from the top and
  // from the root element, and as an attribute name.
  const std::string_view firstLine = text.substr(0, std::min<std::size_t>(text.find('\n'), 64));
  const auto root = doc.first("Tovmar");
  for (std::size_t n = 0; n <= firstLine.size(); ++n) {
    const std::string_view path = firstLine.substr(0, n);
    if (const auto e = doc.first(path)) readAll(*e);
    if (root) {
      if (const auto e = root->first(path)) readAll(*e);
      root->attribute(path);
    }
  }
  return 0;
}
