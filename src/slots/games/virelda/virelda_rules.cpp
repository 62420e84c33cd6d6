/*
 * Keeps the shared masked-reveal rules under this game's title, built on the first call.
 */
#include "slots/games/virelda/virelda_rules.h"

#include "slots/games/masked_reveal/masked_reveal_rules.h"

namespace sarvento {

const SlotRules& vireldaRules() {
    static const SlotRules rules(maskedRevealConfig("Virelda", "VXL"));
    return rules;
}

}  // namespace sarvento
