// Serialising trees: layout, escaping and attribute edits.
#include <gtest/gtest.h>

#include "engine/xml/XmlNode.h"

using namespace Lanternkit;

namespace {

// The expected text shows the layout. Each attribute gets its own line, four spaces deeper than
// its tag, and text goes on its own line at the element's indent. An unquoted value is written
// without quotes but still escaped. Tab and NUL become numeric references and the apostrophe
// becomes &apos;.
TEST(XmlWriter, WritesIndentedTreeWithEscapes) {
  TXmlNode root("root");
  root.SetAttribute("a", "1 & \"2\"");
  root.AddAttribute("b", "x<y", false);
  // The length of 9 keeps the trailing NUL, which must come out as "&#0;".
  root.SetText(std::string("it's\ttab\0", 9));
  TXmlNode* child = root.AddChild("child");
  child->AddChild("leaf")->SetText("<ok>");
  EXPECT_EQ(root.ToText(),
            "<root\n"
            "    a=\"1 &amp; &quot;2&quot;\"\n"
            "    b=x&lt;y>\n"
            "it&apos;s&#9;tab&#0;\n"
            "    <child>\n"
            "        <leaf>\n"
            "        &lt;ok&gt;\n"
            "        </leaf>\n"
            "    </child>\n"
            "</root>\n");
}

// SetAttribute changes only the first matching name and marks it quoted. A later duplicate keeps
// its value, and a new name is appended quoted.
TEST(XmlWriter, SetAttributeReplacesTheFirstOrAppendsQuoted) {
  TXmlNode node("n");
  node.AddAttribute("k", "1", false);
  node.AddAttribute("k", "2", false);
  node.SetAttribute("k", "3");
  node.SetAttribute("new", "4");
  ASSERT_EQ(node.Attributes().size(), 3u);
  EXPECT_EQ(node.Attributes()[0].value, "3");
  EXPECT_TRUE(node.Attributes()[0].quoted);
  EXPECT_EQ(node.Attributes()[1].value, "2");
  EXPECT_EQ(node.Attributes()[2].name, "new");
  EXPECT_TRUE(node.Attributes()[2].quoted);
}

// Writing and reading back must give identical text again, with "&amp;" and "&lt;"/"&gt;" decoded
// back to their characters.
TEST(XmlWriter, OutputReadsBackToTheSameTree) {
  TXmlNode source;
  source.LoadString("<level id=\"7\" name=\"Beach &amp; sun\"><station kind=Bar x=10/><text>Hi &lt;there&gt;</text></level>");
  const TXmlNode* level = source.FindChild("level");
  ASSERT_NE(level, nullptr);
  TXmlNode again;
  again.LoadString(level->ToText());
  const TXmlNode* copy = again.FindChild("level");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ToText(), level->ToText());
  EXPECT_EQ(copy->GetAttribute("name"), "Beach & sun");
  EXPECT_EQ(copy->FindChild("text")->GetText(), "Hi <there>");
}

// AddChild returns the new child, so each pass goes one level deeper, giving a single chain 200000
// nodes long owned by root.
TEST(XmlWriter, DroppingAVeryDeepHandBuiltTreeIsSafe) {
  auto root = std::make_unique<TXmlNode>("r");
  TXmlNode* node = root.get();
  for (int i = 0; i < 200000; ++i) node = node->AddChild("d");
  root.reset();  // must not overflow the stack
  SUCCEED();
}

}  // namespace
