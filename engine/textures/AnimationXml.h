// The XML animation file:
//   <sequence name source>
//     <img name mask regx regy w h/>            regx/regy are read only when regx is present
//     <framelist>
//       <frame name x y w h alpha regx regy xform>   without regx: the previous frame's point;
//         <anchor name x y/>                         without xform: the previous frame's transform
//       </frame>
//     </framelist>
//     <script luascript="..."/>                  or the script as the element's text
//   </sequence>
#pragma once

#include "engine/textures/AnimationSequence.h"

namespace Lanternkit {

class TXmlNode;

// False with the log line in `error` ("Animation %s does not contain ..."). `fileName` names the
// animation in that line when the sequence has no name of its own.
bool ParseAnimationXml(const TXmlNode& document, const TString& fileName, TAnimationSequence& sequence,
                       TString& error);
bool ParseAnimationXmlText(std::string_view text, const TString& fileName, TAnimationSequence& sequence,
                           TString& error);

// Deterministic text: attributes in a fixed order, numbers in their shortest exact form, "xform"
// written only where it differs from the previous frame's.
TString WriteAnimationXml(const TAnimationSequence& sequence);

}  // namespace Lanternkit
