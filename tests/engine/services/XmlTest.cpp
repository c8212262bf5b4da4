/*
 * Tests reading XML by path: parse() gives a document, and first() takes a path of element names
 * from the root down and gives the first match, or nothing. Broken text makes an empty document
 * with an error instead of an exception.
 */
#include <gtest/gtest.h>

#include "engine/services/Xml.hpp"

namespace hover {
namespace {

constexpr const char* kFeed = R"(<?xml version="1.0"?>
<Tovmar version="3">
  <promo link="https://example.com/a" image="https://example.com/a.png"/>
  <g1 name="First"/>
  <g2 name="Second">text</g2>
</Tovmar>)";

TEST(Xml, FirstElementByPathAndAttributes) {
  const XmlDocument doc = XmlDocument::parse(kFeed);
  ASSERT_FALSE(doc.empty());
  auto root = doc.first("Tovmar");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->attribute("version"), "3");
  auto promo = doc.first("Tovmar/promo");
  ASSERT_TRUE(promo);
  EXPECT_EQ(promo->attribute("link"), "https://example.com/a");
  // From an element the path starts at its children, so the root's own name is left out.
  EXPECT_EQ(root->first("g2")->text(), "text");
}

TEST(Xml, MissingPartsReadAsAbsent) {
  const XmlDocument doc = XmlDocument::parse(kFeed);
  EXPECT_FALSE(doc.first("Tovmar/g9"));
  EXPECT_FALSE(doc.first("Other"));
  EXPECT_FALSE(doc.first(""));
  EXPECT_FALSE(doc.first("Tovmar/promo")->attribute("missing"));
}

TEST(Xml, BrokenTextGivesAnEmptyDocumentWithAReason) {
  for (const char* text : {"", "<a><b></a>", "not xml at all", "<a attr=\"x></a>"}) {
    const XmlDocument doc = XmlDocument::parse(text);
    EXPECT_TRUE(doc.empty()) << text;
    EXPECT_FALSE(doc.first("a")) << text;
  }
  EXPECT_FALSE(XmlDocument::parse("<a><b></a>").error().empty());
}

TEST(Xml, ElementsOutliveTheirDocumentHandle) {
  std::optional<XmlElement> g1;
  {
    const XmlDocument doc = XmlDocument::parse(kFeed);
    // An element must keep alive what it reads from, since the document is destroyed at the end of
    // the block before g1 is used.
    g1 = doc.first("Tovmar/g1");
  }
  ASSERT_TRUE(g1);
  EXPECT_EQ(g1->attribute("name"), "First");
}

}  // namespace
}  // namespace hover
