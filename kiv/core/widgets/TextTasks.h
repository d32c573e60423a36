// The engine tasks of a text object. Each task reaches its text through a link that the text
// clears when it is destroyed, and each task clears its own entry in the link when the task list
// deletes it, so neither side ever follows a pointer to something that is gone.
#pragma once

#include <memory>

#include "engine/core/Task.h"

namespace KIV::Core {

class Text;
class TextField;

struct TextTaskLink {
  Text* text = nullptr;
  Lanternkit::TTask* update = nullptr;   // in the engine task list
  Lanternkit::TTask* refresh = nullptr;  // in the restore list
};

// Ready only in the draw pass and only while the text is dirty; renders it. A task whose text is
// gone becomes ready at once and ends.
class TextUpdateTask : public Lanternkit::TTask {
 public:
  explicit TextUpdateTask(std::shared_ptr<TextTaskLink> link);
  ~TextUpdateTask() override;
  bool Ready(int pass) override;
  bool Run() override;

 private:
  std::shared_ptr<TextTaskLink> link_;
};

// Runs after the display device was rebuilt: the text renders its picture again.
class TextTextureRefreshTask : public Lanternkit::TTask {
 public:
  explicit TextTextureRefreshTask(std::shared_ptr<TextTaskLink> link);
  ~TextTextureRefreshTask() override;
  bool Run() override;

 private:
  std::shared_ptr<TextTaskLink> link_;
};

// Creates both tasks in the current engine context; without one the link has no tasks (texts then
// render when they are drawn).
std::shared_ptr<TextTaskLink> AttachTextTasks(Text& text);
// The text is being destroyed: the tasks forget it; the update task leaves the task list now when
// it safely can.
void DetachTextTasks(TextTaskLink& link);

// Toggles its field's cursor on every run while the field has the focus.
class TextCursorAnimTask : public Lanternkit::TAnimTask {
 public:
  struct Link {
    TextField* field = nullptr;
    TextCursorAnimTask* task = nullptr;
  };
  explicit TextCursorAnimTask(std::shared_ptr<Link> link);
  ~TextCursorAnimTask() override;
  bool Animate() override;

 private:
  std::shared_ptr<Link> link_;
};

}  // namespace KIV::Core
