#pragma once
// A small XML reader for feeds: parse a text, pick the first element by a path
// of names ("Tovmar/promo"), read attributes. Anything missing reads as absent,
// so a caller can stop reading where a feed falls short.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hover {

class XmlElement {
 public:
  std::optional<std::string> attribute(std::string_view name) const;
  std::string text() const;
  std::string name() const;
  // The first child element by a path of names, relative to this element.
  std::optional<XmlElement> first(std::string_view path) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const void> doc_;  // keeps the document alive
  const void* node_;
};

class XmlDocument {
 public:
  // A text that does not parse gives an empty document (and `error()` says why).
  static XmlDocument parse(std::string_view text);
  bool empty() const;
  const std::string& error() const { return error_; }
  // The first element at a path of names from the top ("Tovmar", "Tovmar/g3").
  std::optional<XmlElement> first(std::string_view path) const;

 private:
  std::shared_ptr<const void> doc_;
  std::string error_;
};

}  // namespace hover
