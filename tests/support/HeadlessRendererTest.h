// A test fixture with the real renderer on SDL's offscreen driver and an engine context drawing with
// it. Skipped on machines without a GL video driver: the golden pictures are made with GL. Needs
// lk_platform.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineContext.h"
#include "engine/core/Renderer.h"
#include "engine/platform/SdlPlatform.h"

namespace TestSupport {

class HeadlessRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    Lanternkit::TSdlPlatformOptions options;
    options.headless = true;
    options.vsync = false;
    platform_ = Lanternkit::TSdlPlatform::Create(options);
    if (!platform_ || !platform_->HasVideo() || platform_->RenderDevice()->Name() == "null")
      GTEST_SKIP() << "no video driver on this machine";
    if (platform_->RenderDevice()->Name() == "software") GTEST_SKIP() << "the golden pictures are made with GL";
    context_ = std::make_unique<Lanternkit::TEngineContext>();
    context_->SetRenderer(std::make_unique<Lanternkit::TRenderer>(platform_->RenderDevice()));
  }
  void TearDown() override {
    context_.reset();  // textures go before the renderer that made them
    platform_.reset();
  }

  std::unique_ptr<Lanternkit::TSdlPlatform> platform_;
  std::unique_ptr<Lanternkit::TEngineContext> context_;
};

}  // namespace TestSupport
