// The reader's token and tree rules, case by case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xml/XmlNode.h"
#include "engine/xml/XmlSource.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// A compact picture of a tree: name[attr=value(q|u)...]{text}(children...)
std::string Shape(const TXmlNode& node) {
  std::string out = node.GetName();
  if (!node.Attributes().empty()) {
    out += '[';
    // Quoted attributes are marked (q) and unquoted ones (u). Each attribute ends with ";" and
    // each child with ",", so "<a x=1/>" gives "(a[x=1(u);],)".
    for (const auto& a : node.Attributes()) out += a.name + "=" + a.value + (a.quoted ? "(q)" : "(u)") + ";";
    out += ']';
  }
  if (!node.GetText().empty()) out += "{" + node.GetText() + "}";
  if (node.ChildCount()) {
    out += '(';
    for (const auto& child : node.Children()) out += Shape(*child) + ",";
    out += ')';
  }
  return out;
}

// The LoadString result is ignored, so partial and failed parses still show the tree they left
// behind.
std::string ParseShape(std::string_view text) {
  TXmlNode document;
  document.LoadString(text);
  return Shape(document);
}

struct ShapeCase {
  const char* what;
  std::string input;
  std::string shape;  // of the document node, whose name is empty
};

class XmlShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(XmlShape, GivesTheTree) { EXPECT_EQ(ParseShape(GetParam().input), GetParam().shape) << GetParam().what; }

// The expected shapes record the reader's lenient rules. A closing tag closes whatever is open
// whatever its name, and an unterminated tag or quote runs to the end of input. Content tokens are
// rejoined with single spaces, so "x=y" reads back as "x = y". A comment ends at its first ">",
// leaving the rest as document text. A tag with no name vanishes but its following text is kept.
INSTANTIATE_TEST_SUITE_P(
    Rules, XmlShape,
    testing::Values(
        ShapeCase{"white space runs and line breaks become single spaces", "<a>one   two\n\t three</a>",
                  "(a{one two three},)"},
        ShapeCase{"unquoted and quoted attribute values, empty element", "<a x=1 y=\"two words\"/>",
                  "(a[x=1(u);y=two words(q);],)"},
        ShapeCase{"an escaped tag is text", "<a>&lt;b&gt;</a>", "(a{<b>},)"},
        ShapeCase{"an escaped empty tag is text", "<a>&lt;b/&gt;</a>", "(a{<b/>},)"},
        ShapeCase{"declaration, comment and root are three children",
                  "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<root><c/></root>",
                  "(?xml[version=1.0(q);],!--,root(c,),)"},
        ShapeCase{"a closing tag closes the open element whatever its name", "<a><b>x</c>y</a>",
                  "(a{y}(b{x},),)"},
        ShapeCase{"closing the top level ends the document", "<a/></z><b/>", "(a,)"},
        ShapeCase{"an unterminated tag ends at the end of input", "<a x=\"1\" y", "(a[x=1(q);],)"},
        ShapeCase{"an unterminated quoted value runs to the end", "<a x=\"1 2", "(a[x=1 2(q);],)"},
        ShapeCase{"the slash before > is its own token", "<a x=1/><b/>t", "{t}(a[x=1(u);],b,)"},
        ShapeCase{"a lone slash token does not loop", "<a / >", "(a,)"},
        ShapeCase{"equals signs in content are tokens of their own", "<a>x=y</a>", "(a{x = y},)"},
        ShapeCase{"a plain > in content is text", "<a>1 > 0</a>", "(a{1 > 0},)"},
        ShapeCase{"quoted content loses its quotes", "<a>say \"two  words\"</a>", "(a{say two  words},)"},
        ShapeCase{"duplicate attributes are all kept", "<a k=1 k=2/>", "(a[k=1(u);k=2(u);],)"},
        ShapeCase{"an empty quoted value", "<a k=\"\"/>", "(a[k=(q);],)"},
        ShapeCase{"a comment holding > ends at that >", "<!-- a > b --><r/>", "{b -- >}(!--,r,)"},
        ShapeCase{"a doctype stays in the tree without content", "<!DOCTYPE x><r>t</r>", "(!DOCTYPE,r{t},)"},
        ShapeCase{"a tag with no name is dropped", "<>text", "{text}"},
        ShapeCase{"an entity in an attribute value", "<a v=\"x&amp;y\" w=&quot;z/>", "(a[v=x&y(q);w=\"z(u);],)"},
        ShapeCase{"decimal character entities give one byte", "<a>&#65;&#66;C</a>", "(a{ABC},)"},
        ShapeCase{"a large character entity keeps its low byte", "<a>&#321;</a>", "(a{A},)"},
        ShapeCase{"unknown and unfinished entities stay as written", "<a>&nbsp; &#; &#12 &amp</a>",
                  "(a{&nbsp; &#; &#12 &amp},)"},
        ShapeCase{"a UTF-8 character is read whole", "<a>caf\xC3\xA9 \xE2\x82\xAC</a>", "(a{caf\xC3\xA9 \xE2\x82\xAC},)"},
        ShapeCase{"missing continuation bytes read as 255", "<a>x\xE2", "(a{x\xE2\xFF\xFF},)"},
        ShapeCase{"a lead byte takes the next byte even when it is markup", "<a>\xC3<b/></a>",
                  "(a{\xC3<b / >},)"},
        ShapeCase{"nested elements and mixed text", "<r>a<x>b</x>c<y/>d</r>", "(r{a c d}(x{b},y,),)"},
        ShapeCase{"an empty input gives an empty document", "", ""}));

// Entities in a tag are decoded only after the tag's tokens are split, so "&gt;" becomes a value
// rather than the end of the tag.
TEST(XmlReader, EscapedMarkupInsideATagIsNotMarkup) {
  // "&gt;" inside a tag does not end it; the next real ">" does.
  EXPECT_EQ(ParseShape("<a x=&gt; y=2>t</a>"), "(a[x=>(u);y=2(u);]{t},)");
}

// "&#0;" gives a real NUL byte, so the expected string is built with an explicit length of 3 to
// keep it.
TEST(XmlReader, CharacterEntityZeroKeepsItsByte) {
  TXmlNode document;
  document.LoadString("<a>x&#0;y</a>");
  ASSERT_NE(document.FindChild("a"), nullptr);
  EXPECT_EQ(document.FindChild("a")->GetText(), std::string("x\0y", 3));
}

TEST(XmlReader, FindChildIsCaseSensitiveAndFindsTheFirst) {
  TXmlNode document;
  document.LoadString("<?xml version=\"1.0\"?><!-- c --><Root n=\"1\"/><Root n=\"2\"/>");
  // Four children: the declaration, the comment and both Root elements.
  EXPECT_EQ(document.ChildCount(), 4u);
  ASSERT_NE(document.FindChild("Root"), nullptr);
  EXPECT_EQ(document.FindChild("Root")->GetAttribute("n"), "1");
  EXPECT_EQ(document.FindChild("root"), nullptr);
}

TEST(XmlReader, AttributeLookupReportsQuoting) {
  TXmlNode document;
  document.LoadString("<a x=1 y=\"2\" Y=3/>");
  TXmlNode* a = document.FindChild("a");
  ASSERT_NE(a, nullptr);
  // quoted starts true so that the lookup of a missing attribute is seen to reset it to false.
  bool quoted = true;
  EXPECT_EQ(a->GetAttribute("x", &quoted), "1");
  EXPECT_FALSE(quoted);
  EXPECT_EQ(a->GetAttribute("y", &quoted), "2");
  EXPECT_TRUE(quoted);
  EXPECT_EQ(a->GetAttribute("missing", &quoted), "");
  EXPECT_FALSE(quoted);
  // Names compare case-sensitively, so "Y" is found apart from the quoted "y".
  EXPECT_EQ(a->GetAttribute("Y"), "3");
}

TEST(XmlReader, IteratesChildrenAndAttributesInDocumentOrder) {
  TXmlNode document;
  document.LoadString("<r a=1 b=2><x/><y/><x/></r>");
  TXmlNode* root = document.FindChild("r");
  ASSERT_NE(root, nullptr);
  std::vector<std::string> names;
  TString name;
  TXmlNode* child = nullptr;
  // BeginChildren resets the cursor. NextChild then yields each child with its name, in document
  // order, until it returns false.
  root->BeginChildren();
  while (root->NextChild(name, child)) names.push_back(name + ":" + child->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"x:x", "y:y", "x:x"}));
  std::vector<std::string> attributes;
  TString key, value;
  root->BeginAttributes();
  while (root->NextAttribute(key, value)) attributes.push_back(key + "=" + value);
  EXPECT_EQ(attributes, (std::vector<std::string>{"a=1", "b=2"}));
}

// LoadString does not clear earlier children; the second document's nodes are added after the
// first's.
TEST(XmlReader, LoadingAgainAppends) {
  TXmlNode document;
  document.LoadString("<a>one</a>");
  document.LoadString("<b/>");
  EXPECT_EQ(Shape(document), "(a{one},b,)");
}

// 5000 levels is more than kXmlMaxDepth. The walk follows first children named d and stops at the
// first node holding more than one child. There the remaining levels - depth elements are direct
// children. For example, a stop at depth 100 leaves 4900 children there.
TEST(XmlReader, DeepNestingIsFlattenedBelowTheCapWithOneLogLine) {
  const int levels = 5000;
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<d>";
  text += "deep";
  for (int i = 0; i < levels; ++i) text += "</d>";
  text += "<after/>";
  TestSupport::LogCapture log;
  TXmlNode document;
  document.LoadString(text);
  // The closing tags of the flattened elements balance, so "after" is still a top-level element.
  ASSERT_EQ(document.ChildCount(), 2u);
  EXPECT_EQ(document.Children()[1]->GetName(), "after");
  int depth = 0;
  const TXmlNode* node = &document;
  while (node->ChildCount() && node->Children()[0]->GetName() == "d") {
    node = node->Children()[0].get();
    ++depth;
    if (node->ChildCount() > 1) break;
  }
  EXPECT_LT(depth, kXmlMaxDepth);
  EXPECT_EQ(node->ChildCount(), static_cast<size_t>(levels - depth));
  EXPECT_EQ(log.Count("nesting deeper"), 1u);
}

// endOfInput is set when the text ran out with elements still open. topLevelClosed is set when a
// stray closing tag at top level ended the parse, leaving "<b/>" unread.
TEST(XmlReader, TheSourceRecordsTheParseState) {
  TGetCharString open("<a><b>");
  TXmlNode first;
  first.Parse(open);
  EXPECT_TRUE(open.endOfInput);
  EXPECT_FALSE(open.topLevelClosed);

  TGetCharString closed("<a/></a><b/>");
  TXmlNode second;
  second.Parse(closed);
  EXPECT_TRUE(closed.topLevelClosed);
  EXPECT_FALSE(closed.endOfInput);
}

TEST(XmlReader, CharacterSourceGetAndUnget) {
  TGetCharString source("ab");
  EXPECT_EQ(source.Get(), 'a');
  // Unget takes back only the byte just read and returns it. Any other byte gets -1 and the
  // position stays put.
  EXPECT_EQ(source.Unget('x'), -1);  // not the byte just read
  EXPECT_EQ(source.Unget('a'), 'a');
  EXPECT_EQ(source.Get(), 'a');
  EXPECT_EQ(source.Get(), 'b');
  EXPECT_EQ(source.Get(), -1);
  source.Rewind();
  EXPECT_EQ(source.Get(), 'a');
  // Rewind restarts the string from its first byte, while Reopen reports false for this source.
  EXPECT_FALSE(source.Reopen());
}

// A node type that builds its own children, as the callbacks allow.
class CountingNode : public TXmlNode {
 public:
  using TXmlNode::TXmlNode;
  // Returning nullptr refuses the element. The parser still consumes its tag and attributes, which
  // is why began counts 2 and the text "t" still reaches the document. AddChild makes the child
  // belong to this node.
  TXmlNode* BeginChild(const TString& name) override {
    ++*began;
    return name == "skip" ? nullptr : AddChild(name);
  }
  // It must point at a live counter before parsing starts, because BeginChild dereferences it on
  // every element.
  int* began = nullptr;
};

TEST(XmlReader, ACallbackMayRefuseAChild) {
  int began = 0;
  CountingNode document;
  document.began = &began;
  document.LoadString("<skip a=1/>t<x/>");
  EXPECT_EQ(began, 2);
  EXPECT_EQ(document.GetText(), "t");
  ASSERT_EQ(document.ChildCount(), 1u);
  EXPECT_EQ(document.Children()[0]->GetName(), "x");
}

}  // namespace
