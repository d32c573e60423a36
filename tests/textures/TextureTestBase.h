// A fresh assets folder, file index, engine context and in-memory render device for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/textures/TextureSize.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

class TextureTestBase : public testing::Test {
 protected:
  // Order matters: the file index is built in the temporary folder, settings are cleared, and then
  // the context takes a renderer that shares the null device. Tests keep device_ to read the last
  // draw.
  void SetUp() override {
    TestSupport::BuildFileIndexIn(dir_);
    Lanternkit::TSettings::Instance().ClearForTests();
    device_ = std::make_shared<Lanternkit::TNullRenderDevice>();
    context_ = std::make_unique<Lanternkit::TEngineContext>();
    context_->SetRenderer(std::make_unique<Lanternkit::TRenderer>(device_));
  }
  // The context goes first. The file index, settings and square-texture flag are process-wide and
  // would otherwise carry over into the next test.
  void TearDown() override {
    context_.reset();
    Lanternkit::TFileIndex::Instance().Clear();
    Lanternkit::TSettings::Instance().ClearForTests();
    Lanternkit::SetSquareTexturesRequired(false);
  }

  // Writes an asset file and enters it in the index under its logical name.
  void AddAsset(const std::string& logical, const std::string& bytes) {
    // The file is written under "assets/" in the temporary folder, while the index keeps the
    // logical name that tests pass to the loaders.
    std::string physical = dir_ / ("assets/" + logical);
    TestSupport::WriteFileBytes(physical, bytes);
    Lanternkit::TFileIndex::Instance().Insert(logical, physical);
  }

  Lanternkit::TRenderer& Renderer() { return *context_->Renderer(); }
  // Opens a frame and a 2D pass. End closes them in reverse order.
  void Begin() {
    Renderer().BeginDraw();
    Renderer().Begin2d();
  }
  void End() {
    Renderer().End2d();
    Renderer().EndDraw();
  }

  TestSupport::TempDir dir_;
  std::shared_ptr<Lanternkit::TNullRenderDevice> device_;
  std::unique_ptr<Lanternkit::TEngineContext> context_;
};
