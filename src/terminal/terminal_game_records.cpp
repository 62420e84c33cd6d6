// The one place where the terminal looks up at the games.

#include "slots/games/calvex/calvex_rules.h"
#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "slots/games/grondel/grondel_rules.h"
#include "slots/games/korvane/korvane_rules.h"
#include "slots/games/lunerra/lunerra_rules.h"
#include "slots/games/pelloria/pelloria_rules.h"
#include "slots/games/tazmund/tazmund_rules.h"
#include "slots/games/ustrel/ustrel_rules.h"
#include "slots/games/virelda/virelda_rules.h"
#include "slots/games/zulbar/zulbar_rules.h"
#include "terminal/terminal.h"

namespace sarvento {

// Builds each game's record while the terminal's members are being initialised, keeps it in the
// matching shared pointer and returns plain pointers to the same objects, in the order of the
// calls. The list owns nothing, so a shared pointer that is reset leaves a dangling entry in it.
std::vector<const GameRecord*> Terminal::createGameRecords() {
    std::vector<const GameRecord*> records;
    const auto create = [this, &records]<typename Record>(std::shared_ptr<Record>& record) {
        // The callback must not run before the terminal is built: saveData_ is declared later and
        // does not exist yet.
        record = std::make_shared<Record>([this] { onSave(); });
        records.push_back(record.get());
    };
    create(grondelProperties);
    create(pelloriaProperties);
    create(tazmundProperties);
    create(essamineProperties);
    create(fendrakProperties);
    create(ustrelProperties);
    create(korvaneProperties);
    create(vireldaProperties);
    create(zulbarProperties);
    create(lunerraProperties);
    create(calvexProperties);
    return records;
}

}  // namespace sarvento
