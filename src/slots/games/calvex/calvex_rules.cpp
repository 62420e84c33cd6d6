#include "slots/games/calvex/calvex_rules.h"

#include "slots/games/masked_reveal/masked_reveal_config.h"

namespace sarvento {

const SlotRules& calvexRules() {
    static const SlotRules rules(maskedRevealConfig("Calvex", "CW"));
    return rules;
}

}  // namespace sarvento
