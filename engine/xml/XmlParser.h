// The reader's grammar over the tokens: content, tags, attributes, closing tags.
#pragma once

namespace Lanternkit {

class TGetChar;
class TXmlNode;

// Parses the rest of the source into the node (appending children, text and attributes).
void ParseXml(TGetChar& source, TXmlNode& node);

}  // namespace Lanternkit
