/*
 * Builds the rules from the shared masked-reveal configuration on the first call and returns that
 * same object on every call.
 */
#include "slots/games/calvex/calvex_rules.h"

#include "slots/games/masked_reveal/masked_reveal_rules.h"

namespace sarvento {

const SlotRules& calvexRules() {
    static const SlotRules rules(maskedRevealConfig("Calvex", "CW"));
    return rules;
}

}  // namespace sarvento
