#pragma once

#include "slots/engine/page/slot_part.h"

namespace sarvento {

/// "slot_3_5_txt", or "slot_3_5_double_txt" for the pay with a wild in the run.
std::string payFieldName(Symbol symbol, int length, bool doubled = false);

/// The pay table and the rules, each sliding in from the top over the one before.
class InfoPages : public SlotPart {
public:
    explicit InfoPages(const SlotPart& part) : SlotPart(part), layer_(page.clip("pay_table_layer_mc")) {}

    bool hasNext() const { return infoPageNum_ < config.infoPagesClass.size(); }
    void showNext(Callback whenInPlace);
    void close();

private:
    void initPayTable(const Clip& table) const;

    Clip& layer_;
    std::size_t infoPageNum_ = 0;
};

}  // namespace sarvento
