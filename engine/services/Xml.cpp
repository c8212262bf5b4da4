/*
 * Parses text into a pugixml document on the heap and hands out elements that pair a raw node
 * pointer with a shared handle to that document. An element thus stays usable after the
 * XmlDocument it came from is gone. Lookups from the top and from an element share one path walk.
 */
#include "engine/services/Xml.hpp"

#include <pugixml.hpp>

namespace hover {
namespace {

// An element keeps pugixml's node pointer; the document it points into is kept
// alive by the shared handle beside it.
pugi::xml_node nodeOf(const void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p))); }
const void* handleOf(pugi::xml_node n) { return n.internal_object(); }

// Walks "a/b/c" down from `at`, first match at each step.
pugi::xml_node walk(pugi::xml_node at, std::string_view path) {
  // For "a/b" the first pass moves to child a and leaves "b", the second moves to b and leaves
  // nothing. A missing child gives a null node, which ends the loop early.
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string part(path.substr(0, slash));
    at = at.child(part.c_str());
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

struct Held {
  pugi::xml_document doc;
};

}  // namespace

XmlDocument XmlDocument::parse(std::string_view text) {
  XmlDocument d;
  auto held = std::make_shared<Held>();
  const pugi::xml_parse_result r = held->doc.load_buffer(text.data(), text.size());
  if (!r) {
    // The document handle stays null here, so lookups on the result find nothing.
    d.error_ = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return d;
  }
  d.doc_ = held;
  return d;
}

bool XmlDocument::empty() const { return !doc_ || !static_cast<const Held*>(doc_.get())->doc.first_child(); }

std::optional<XmlElement> XmlDocument::first(std::string_view path) const {
  if (!doc_ || path.empty()) return std::nullopt;
  const Held& h = *static_cast<const Held*>(doc_.get());
  const pugi::xml_node n = walk(h.doc, path);
  // Declarations and processing instructions can carry names too, hence the type check.
  if (!n || n.type() != pugi::node_element) return std::nullopt;
  return XmlElement(doc_, handleOf(n));
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
  const pugi::xml_attribute a = nodeOf(node_).attribute(std::string(name).c_str());
  if (!a) return std::nullopt;
  return std::string(a.value());
}

// Reads the first text or CDATA child only: "x" for an element holding x, a child element, then y.
std::string XmlElement::text() const { return nodeOf(node_).text().get(); }
std::string XmlElement::name() const { return nodeOf(node_).name(); }

std::optional<XmlElement> XmlElement::first(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  const pugi::xml_node n = walk(nodeOf(node_), path);
  if (!n || n.type() != pugi::node_element) return std::nullopt;
  return XmlElement(doc_, handleOf(n));
}

}  // namespace hover
