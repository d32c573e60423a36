// Text made safe for XML content and quoted attribute values: the five named entities, and control
// bytes as decimal character references (which the reader turns back into the same byte).
#pragma once

#include <string>
#include <string_view>

namespace Lanternkit {

void AppendXmlEscaped(std::string& out, std::string_view text);

}  // namespace Lanternkit
