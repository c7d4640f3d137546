// The pages of the kit the guide shows, each in a small picture with its caption.
#pragma once

namespace tq {

enum class PicturedPage { materBack, rete, materFront, ruleStrips };

}  // namespace tq
