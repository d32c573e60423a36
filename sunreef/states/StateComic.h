// A story comic (also the tutorial page sets): pages "<basePath>story_<n>.lua" built one at a time
// into the comic layer, turned with the next and previous buttons (or a click anywhere), skipped, or
// closed by themselves a while after the last page. A closed comic pops itself and tells the screen
// below: 2005 when the credits follow, 2001 when the comic's name is "comic", else 2003.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Sunreef::States {

class StateComic : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateComic, KIV::Core::BaseGameState)

 public:
  // More pages than this are not looked for.
  static constexpr int kMaxPages = 64;

  StateComic();
  ~StateComic() override;

  void Init(const Lanternkit::TWindowStyle& style) override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  bool OnMouseRelease(KIV::Core::Game& game, Lanternkit::TPoint point) override;

  void NextPage();
  void PreviousPage();
  void SkipComic();
  void OnAnimationFinished();

  // The page script of page n (from 1).
  std::string PagePath(int page) const;
  const std::string& GetBasePath() const { return basePath_; }
  int GetPageCount() const { return pageCount_; }
  int GetCurrentPage() const { return page_; }
  bool IsClosing() const { return closing_; }
  // The telegram the screen below receives when the comic closes.
  int ClosingMessage() const;

 private:
  void ShowPage(int page);
  void Close();
  // Out-animations started by Close; 0 closes at once.
  int StartOutAnimations();
  void Finish();
  void SetButtonLabel(const std::string& button, const std::string& label);
  void SetButtonVisible(const std::string& button, bool visible);
  void SetButtonEnabled(const std::string& button, bool enabled);

  std::string basePath_;
  std::string closingSound_;
  std::string comicLayer_, clickReminder_, skipButton_, nextButton_, prevButton_;
  int closeAfterMs_ = 500;
  bool closeAtLastScreen_ = false;
  bool useExitTransition_ = false;
  bool navigateWithClick_ = false;
  std::string endLabel_ = "End", nextLabel_ = "Next", prevLabel_ = "Previous", skipLabel_ = "Skip";
  bool displayCredits_ = false;
  std::vector<std::pair<std::string, std::string>> outAnimations_;  // child name, global table name

  int pageCount_ = 0;
  int page_ = 0;
  int closeTime_ = -1;
  bool closing_ = false;
  bool finished_ = false;
  bool entered_ = false;
};

}  // namespace KIV::Sunreef::States
