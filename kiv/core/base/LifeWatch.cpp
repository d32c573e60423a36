/*
 * Ties a list of watches to a token. The token's destructor marks every watch still linked to it
 * dead, and a live watch unlinks itself when it ends.
 */
#include "kiv/core/base/LifeWatch.h"

namespace KIV::Core {

LifeToken::~LifeToken() {
  for (LifeWatch* watch = watches_; watch; watch = watch->next_) watch->alive_ = false;
}

LifeWatch::LifeWatch(LifeToken& token) : token_(&token), next_(token.watches_) { token.watches_ = this; }

LifeWatch::~LifeWatch() {
  // A dead watch skips unlinking, because its token, and the list with it, is already gone.
  if (!alive_) return;
  for (LifeWatch** link = &token_->watches_; *link; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
}

}  // namespace KIV::Core
