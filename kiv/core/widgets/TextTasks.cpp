/*
 * Both text tasks share the link made by AttachTextTasks. When the text is destroyed it nulls the
 * text pointer, after which the update task turns ready and both tasks' Run returns false. Each
 * task destructor clears its entry only when the entry still points at it.
 */
#include "kiv/core/widgets/TextTasks.h"

#include "engine/core/EngineContext.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/TextField.h"

namespace KIV::Core {

TextUpdateTask::TextUpdateTask(std::shared_ptr<TextTaskLink> link) : link_(std::move(link)) {}

TextUpdateTask::~TextUpdateTask() {
  if (link_->update == this) link_->update = nullptr;
}

// Ready when the text is gone so it can finish; otherwise ready only in pass 1 while the text is
// dirty.
bool TextUpdateTask::Ready(int pass) { return !link_->text || (pass == 1 && link_->text->IsDirty()); }

bool TextUpdateTask::Run() {
  if (!link_->text) return false;
  link_->text->RenderText();
  return true;
}

TextTextureRefreshTask::TextTextureRefreshTask(std::shared_ptr<TextTaskLink> link) : link_(std::move(link)) {}

TextTextureRefreshTask::~TextTextureRefreshTask() {
  if (link_->refresh == this) link_->refresh = nullptr;
}

bool TextTextureRefreshTask::Run() {
  if (!link_->text) return false;
  link_->text->MarkDirty();
  return true;
}

std::shared_ptr<TextTaskLink> AttachTextTasks(Text& text) {
  auto link = std::make_shared<TextTaskLink>();
  link->text = &text;
  // Without a current context, no tasks are made and the link holds only the text.
  if (Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current()) {
    auto* update = new TextUpdateTask(link);
    auto* refresh = new TextTextureRefreshTask(link);
    link->update = update;
    link->refresh = refresh;
    context->AddTask(update);
    context->AddRestoreTask(refresh);
  }
  return link;
}

void DetachTextTasks(TextTaskLink& link) {
  link.text = nullptr;
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  // The update task is deleted only when removal from an idle task list succeeds.
  Lanternkit::TTask* update = link.update;
  // Texts come and go with every dialog: leave the task list now rather than at the next pass.
  if (update && context && !context->Tasks().IsRunning() && context->Tasks().Remove(update)) delete update;
}

TextCursorAnimTask::TextCursorAnimTask(std::shared_ptr<Link> link) : link_(std::move(link)) {}

TextCursorAnimTask::~TextCursorAnimTask() {
  if (link_->task == this) link_->task = nullptr;
}

bool TextCursorAnimTask::Animate() {
  // Returns false once the field has been destroyed.
  if (!link_->field) return false;
  link_->field->ToggleCursor();
  return true;
}

}  // namespace KIV::Core
