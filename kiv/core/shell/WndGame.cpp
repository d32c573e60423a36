/*
 * Hosts the game in an engine window. Init and PostCreate place the window over the game area, and
 * Init also starts a repeating frame tick. OnAnimate updates the game and asks for a repaint on
 * each tick, and Draw shifts the renderer to the window's corner while the game draws. Every input
 * handler forwards to the current Game and returns false when there is none, which leaves the
 * event unhandled.
 */
#include "kiv/core/shell/WndGame.h"

#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/core/Renderer.h"
#include "engine/windows/WindowManager.h"
#include "kiv/core/shell/Game.h"

namespace KIV::Core {

namespace {

Lanternkit::TPoint ToPoint(Lanternkit::TWindowPoint point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

bool WndGame::IsKindOf(const char* type) const {
  // Matches this window's own type name first, then whatever the base window matches; a null type
  // skips the string comparison.
  return (type && std::strcmp(type, kTypeName) == 0) || TWindow::IsKindOf(type);
}

void WndGame::Init(const Lanternkit::TWindowStyle& style) {
  TWindow::Init(style);
  Layout();
  // A click inside the game keeps the keyboard here instead of handing it to the modal root.
  SetFlag(Lanternkit::kWindowFocusScope, true);
  if (Lanternkit::TWindowManager* manager = Manager()) manager->SetFocus(this);
  ScheduleAnim(kFrameMs, true, true, false);
}

void WndGame::PostCreate(const Lanternkit::TWindowStyle& style) {
  TWindow::PostCreate(style);
  // Lays the window out again after the base creation step, as Init does.
  Layout();
}

void WndGame::Layout() {
  Game* game = Game::Current();
  // Without a game, the window falls back to 800 by 600.
  int width = 800, height = 600;
  if (game) game->GetGameSize(width, height);
  int offset = game ? game->GetClientAreaOffsetX() : 0;
  // An offset that is negative or would leave no width is dropped. A width of 800 with an offset
  // of 112 gives x = 112 and a width of 576, but an offset of 400 becomes 0.
  if (offset < 0 || offset * 2 >= width) offset = 0;
  SetPosition(offset, 0);
  SetSize(width - 2 * offset, height);
}

bool WndGame::OnAnimate() {
  if (Game* game = Game::Current()) game->Update();
  // Asks for a repaint after every update so that the new state is drawn.
  if (Lanternkit::TWindowManager* manager = Manager()) manager->Invalidate();
  return true;
}

void WndGame::Draw() {
  Game* game = Game::Current();
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  Lanternkit::TRenderer* renderer = context ? context->Renderer() : nullptr;
  if (!game || !renderer) return;
  // The saved transform is restored afterwards, so windows drawn later are not shifted.
  Lanternkit::TMatrix2D saved = renderer->Transform();
  Lanternkit::TWindowRect area = AbsoluteRect();
  // The translation to the window's top-left corner lets the game draw as if it were at the
  // origin.
  renderer->SetTransform(saved * Lanternkit::TMatrix2D::Translation(static_cast<float>(area.left),
                                                                    static_cast<float>(area.top)));
  game->Draw();
  renderer->SetTransform(saved);
}

bool WndGame::OnMouseDown(Lanternkit::TWindowPoint point) {
  Game* game = Game::Current();
  return game && game->OnMousePress(ToPoint(point));
}

bool WndGame::OnMouseButton(Lanternkit::TWindowPoint point, int which) {
  Game* game = Game::Current();
  // Only button 1 reaches the game; other buttons stay unhandled.
  return game && which == 1 && game->OnMouseOther(ToPoint(point));
}

bool WndGame::OnMouseUp(Lanternkit::TWindowPoint point) {
  Game* game = Game::Current();
  return game && game->OnMouseRelease(ToPoint(point));
}

bool WndGame::OnMouseMove(Lanternkit::TWindowPoint point) {
  Game* game = Game::Current();
  return game && game->OnMouseMove(ToPoint(point));
}

bool WndGame::OnKeyDown(int key, int modifiers) {
  Game* game = Game::Current();
  return game && game->OnKeyPress(key, modifiers);
}

bool WndGame::OnKeyUp(int key) {
  Game* game = Game::Current();
  return game && game->OnKeyRelease(key);
}

bool WndGame::OnChar(int code) {
  Game* game = Game::Current();
  return game && game->OnCharacter(code);
}

}  // namespace KIV::Core
