#pragma once

#include <map>
#include <vector>

#include "com/ruvo/properties/properties_event.h"
#include "runtime/runtime.h"

namespace com::ruvo::properties {

/// The key/value store: texts under names, in one table of the app's database, which the first request opens.
///
/// A request returns at once, and is answered by a later event. The store is made for one outstanding request of each
/// kind: of those that wait for the opening only the latest is carried out, and an answer names the latest request.
class PropertiesHolder {
public:
    static constexpr const char* DB_NAME = "properties.db";
    static constexpr const char* PROPERTIES_TABLE_NAME = "properties";

    static PropertiesHolder& instance();

    /// Answered by `READ_RESULT`, without a value when nothing is stored, or by `READ_FAILURE`.
    void getValue(const std::string& name);
    /// Answered by `WRITE_RESULT` or `WRITE_FAILURE`. The writes of one event succeed or fail together.
    void setValue(const std::string& name, const std::string& value);

    /// Adding a listener that is there changes nothing.
    void addEventListener(std::string_view type, PropertiesListener listener);
    /// Tells whether it was there.
    bool removeEventListener(std::string_view type, PropertiesListener listener);

private:
    friend class sarvento::Runtime;
    using SqlResult = sarvento::SqlResult;

    PropertiesHolder() = default;

    bool isInit() const;
    void deferUntilInit(PropertiesListener step);
    void initDb();
    void onInitConnectionOpen(const SqlResult& result);
    void onDbCreate(const SqlResult& result);
    void onInitFailure(const SqlResult& failure);

    PropertiesListener deferredRead();
    void getValueAfterInit(const PropertiesEvent& event);
    void getValueInternal();
    void getValueResult(const SqlResult& result);

    PropertiesListener deferredWrite();
    void setValueAfterInit(const PropertiesEvent& event);
    void setValueInternal();
    void setValueResult(const SqlResult& result, const Property& request);

    void dispatchEvent(const PropertiesEvent& event);

    bool isInit_ = false;
    bool isOpening_ = false;
    std::string tempNameForGettingValue_;
    std::string tempNameForSettingValue_;
    std::string tempValueForSettingValue_;
    std::map<std::string, std::vector<PropertiesListener>> listeners_;
};

}  // namespace com::ruvo::properties
