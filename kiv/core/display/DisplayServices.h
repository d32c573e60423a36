// What display objects and widgets need from the game shell above them: deferred deletion, the
// movie clips' default keyframe multiplier, closing the screen a button sits on, and the container
// that receives objects built from script tables. The shell installs its answers; until it does,
// every call gets a neutral answer.
#pragma once

namespace KIV::Core {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

class DisplayServices {
 public:
  virtual ~DisplayServices() = default;

  // Hides the object now; it leaves its parent and is deleted at the end of the frame, so code
  // running inside it may go on. The neutral answer only hides it.
  virtual void Vanish(DisplayObject& object);
  // The keyframe multiplier of movie clips whose table gives none.
  virtual int DefaultKeyframeMultiplier() const { return 0; }
  // Leaves the screen whose stage this is, when it is the top screen.
  virtual void CloseScreen(Stage& stage) { (void)stage; }
  // The container that receives the next object built from a script table, or null.
  virtual DisplayObjectContainer* ContainerUnderConstruction() const { return nullptr; }
  // The object being built gives its children a container of its own (a button's pushed look).
  virtual void RedirectConstructionTop(DisplayObjectContainer* container) { (void)container; }

  static DisplayServices& Current();
  // Null restores the neutral answers.
  static void Install(DisplayServices* services);
};

}  // namespace KIV::Core
