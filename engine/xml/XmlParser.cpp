/*
 * Turns tokens into calls on a node. ParseContent reads the text and tags of one nesting level and
 * recurses into each opened element, and ParseTag reads one tag's name and attributes and reports
 * its kind. The parser reads the source's unread rest and, when destroyed, moves the source past
 * what it consumed. The source's position and its depth, endOfInput and topLevelClosed fields
 * therefore carry the parse state between calls.
 */
#include "engine/xml/XmlParser.h"

#include "engine/core/Log.h"
#include "engine/xml/XmlNode.h"
#include "engine/xml/XmlSource.h"
#include "engine/xml/XmlTokenizer.h"

namespace Lanternkit {

namespace {

class TXmlParser {
 public:
  explicit TXmlParser(TGetChar& source) : source_(source), tokens_(source.Remaining()) {}
  // Advances the source by the tokenizer's offset, so a later parse of the same source resumes
  // after this one.
  ~TXmlParser() { source_.Skip(tokens_.Position()); }

  void ParseContent(TXmlNode& node, int depth);

 private:
  enum class TagResult { kNothing, kOpened, kEmpty, kClosing };
  TagResult ParseTag(TXmlNode& node, TXmlNode*& child);
  static bool IsSpecialName(std::string_view name) {
    return name == "?xml" || name == "!DOCTYPE" || name.substr(0, 3) == "!--";
  }

  TGetChar& source_;
  TXmlTokenizer tokens_;
  bool depthReported_ = false;
};

void TXmlParser::ParseContent(TXmlNode& node, int depth) {
  // Elements opened below the depth cap become empty children of this node; their closing tags are
  // counted off so that they do not close this node.
  int flattened = 0;
  for (;;) {
    TXmlToken token = tokens_.Next();
    if (token.end) {
      source_.endOfInput = true;
      return;
    }
    // Any token that is not a plain "<" counts as content, so a stray ">" or "=" also joins the
    // text.
    if (!token.Is('<')) {
      node.AddText(token.text.data(), token.text.size());
      continue;
    }
    TXmlNode* child = nullptr;
    TagResult result = ParseTag(node, child);
    if (result == TagResult::kClosing) {
      if (flattened > 0) {
        --flattened;
        continue;
      }
      // Only the end of a top-level element sets topLevelClosed; a deeper closing tag just returns
      // to the caller's level.
      if (depth == 0) source_.topLevelClosed = true;
      return;
    }
    if (result == TagResult::kOpened) {
      if (depth + 1 < kXmlMaxDepth) {
        source_.depth = depth + 1;
        ParseContent(*child, depth + 1);
        source_.depth = depth;
        child->EndTag();
      } else {
        // At the cap the child stays empty and its content is read into this node. At depth 255,
        // for example, "<b>x</b>" gives an empty b and the text "x" here, and flattened absorbs
        // its "</b>".
        if (!depthReported_) {
          LogPrintf("XML nesting deeper than %d levels; the deeper elements are flattened", kXmlMaxDepth);
          depthReported_ = true;
        }
        ++flattened;
      }
    }
    if (source_.endOfInput) return;
  }
}

TXmlParser::TagResult TXmlParser::ParseTag(TXmlNode& node, TXmlNode*& child) {
  enum class State { kName, kAttribute, kValue } state = State::kName;
  bool closing = false;
  bool refused = false;  // BeginChild gave no node: the tag is read and dropped
  bool special = false;
  bool emptyMark = false;  // the last token was a plain "/" or "?"
  TString pendingName;
  for (;;) {
    TXmlToken token = tokens_.Next();
    if (token.end) {
      source_.endOfInput = true;
      // At end of input a tag that already produced a child counts as empty, so the caller neither
      // recurses into it nor calls its EndTag.
      return child ? TagResult::kEmpty : closing ? TagResult::kClosing : TagResult::kNothing;
    }
    if (token.Is('>')) {
      if (closing) return TagResult::kClosing;
      if (refused) return TagResult::kNothing;
      if (!child) return TagResult::kNothing;  // "<>"
      if (emptyMark || special) {
        child->EndTag();
        return TagResult::kEmpty;
      }
      return TagResult::kOpened;
    }
    emptyMark = token.Is('/') || token.Is('?');
    if (closing || refused) continue;  // a closing tag's name is not compared with the open element
    switch (state) {
      case State::kName:
        // "</a>" tokenizes as "<", "/a", ">", so a name token that starts with a plain slash marks
        // a closing tag.
        if (!token.quoted && !token.escaped && !token.text.empty() && token.text[0] == '/') {
          closing = true;
          break;
        }
        child = node.BeginChild(TString(token.text));
        refused = child == nullptr;
        special = IsSpecialName(token.text);
        state = State::kAttribute;
        break;
      case State::kAttribute:
        // An attribute written without "=" is only held in pendingName and is replaced by the next
        // token, so "<a flag x=1>" keeps just x.
        if (token.Is('='))
          state = State::kValue;
        else
          pendingName.assign(token.text);
        break;
      case State::kValue:
        child->AddAttribute(pendingName, TString(token.text), token.quoted);
        state = State::kAttribute;
        break;
    }
  }
}

}  // namespace

void ParseXml(TGetChar& source, TXmlNode& node) {
  TXmlParser parser(source);
  parser.ParseContent(node, source.depth);
}

}  // namespace Lanternkit
