/*
 * Appends text to an output string with the five XML special characters replaced by named entities
 * and every byte below 32 by a decimal character reference.
 */
#include "engine/xml/XmlEscape.h"

#include <cstdio>

namespace Lanternkit {

void AppendXmlEscaped(std::string& out, std::string_view text) {
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // A tab (9) becomes "&#9;"; bytes from 128 up, such as UTF-8 sequences, pass through
        // unchanged.
        if (byte < 32) {
          char entity[8];
          std::snprintf(entity, sizeof entity, "&#%u;", byte);
          out += entity;
        } else {
          out.push_back(ch);
        }
    }
  }
}

}  // namespace Lanternkit
