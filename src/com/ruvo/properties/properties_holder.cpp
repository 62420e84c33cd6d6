/*
 * Keeps name and value pairs in a database table and reports each outcome as an event to the
 * listeners of its type. A request first stores its arguments in fields; if the table is ready its
 * statement runs at once, otherwise a one-time listener for the internal `INIT_SUCCESS` event runs
 * it after the database has been opened and the table created. If the opening fails, the waiting
 * requests are answered with failure events instead. The argument fields are shared by successive
 * requests, so a later request overwrites what a waiting one had stored.
 */
#include "com/ruvo/properties/properties_holder.h"

#include <algorithm>

namespace com::ruvo::properties {
namespace {

using sarvento::outside;

// Joined into the SQL text, since a table name cannot be a bound parameter. Names and values from
// callers are bound to `?` instead.
const std::string table = PropertiesHolder::PROPERTIES_TABLE_NAME;

std::string databasePath() {
    return outside().database.pathOf(PropertiesHolder::DB_NAME);
}

std::string failureText(const std::string& reason) {
    return databasePath() + ": " + reason;
}

}  // namespace

PropertiesHolder& PropertiesHolder::instance() {
    return sarvento::Runtime::current().service<PropertiesHolder>();
}

// Opening

bool PropertiesHolder::isInit() const {
    // The flag tells that the table was made, the second test that the connection still stands. If
    // it was closed since, the next request opens it again.
    return isInit_ && outside().database.isOpen();
}

// The step is registered before the opening starts, so it is in place however soon the answer
// comes. While an opening is under way a request just joins it. After `getValue("a")` and
// `getValue("b")` in that time there is one listener, as duplicates are dropped, and one SELECT,
// for "b".
void PropertiesHolder::deferUntilInit(PropertiesListener step) {
    addEventListener(PropertiesEvent::INIT_SUCCESS, step);
    if (!isOpening_) initDb();
}

void PropertiesHolder::initDb() {
    isInit_ = false;
    isOpening_ = true;
    outside().console.trace(databasePath());
    outside().database.open(DB_NAME, [this](const SqlResult& result) { onInitConnectionOpen(result); });
}

void PropertiesHolder::onInitConnectionOpen(const SqlResult& result) {
    if (result.error) return onInitFailure(result);
    outside().console.trace("Database is opened");
    // The primary key on `name` is what lets INSERT OR REPLACE overwrite an earlier value instead
    // of adding a second row.
    outside().database.execute("CREATE TABLE IF NOT EXISTS " + table + " (name TEXT PRIMARY KEY, value TEXT)", {},
                               [this](const SqlResult& created) { onDbCreate(created); });
}

void PropertiesHolder::onDbCreate(const SqlResult& result) {
    if (result.error) return onInitFailure(result);
    // Both flags change before the event goes out, so that a request made by a listener runs
    // directly instead of waiting for an event that has already passed.
    isOpening_ = false;
    isInit_ = true;
    dispatchEvent({.type = PropertiesEvent::INIT_SUCCESS});
}

/// The requests that waited fail as their own statements would have.
void PropertiesHolder::onInitFailure(const SqlResult& failure) {
    // Cleared before the failures are reported, so that a listener that asks again starts a new
    // opening.
    isOpening_ = false;
    // Both waiting steps are taken off before either failure is reported. Otherwise a write
    // requested by a listener of the read failure would be removed here as if it had waited for
    // the failed opening.
    const bool readWaited = removeEventListener(PropertiesEvent::INIT_SUCCESS, deferredRead());
    const bool writeWaited = removeEventListener(PropertiesEvent::INIT_SUCCESS, deferredWrite());
    if (readWaited) getValueResult(failure);
    if (writeWaited) setValueResult(failure, {tempNameForSettingValue_, tempValueForSettingValue_});
}

// Reading

void PropertiesHolder::getValue(const std::string& name) {
    // Stored before the test, because the deferred step is called with nothing but the event.
    tempNameForGettingValue_ = name;
    if (!isInit()) return deferUntilInit(deferredRead());
    getValueInternal();
}

// Builds an equal listener on each call, same object and same function, which is why it can be
// added in one place and removed in another.
PropertiesListener PropertiesHolder::deferredRead() {
    return PropertiesListener::of<&PropertiesHolder::getValueAfterInit>(this);
}

void PropertiesHolder::getValueAfterInit(const PropertiesEvent& event) {
    // The step runs once per registration. Left in place, it would repeat the read at the next
    // successful opening.
    removeEventListener(event.type, deferredRead());
    getValueInternal();
}

void PropertiesHolder::getValueInternal() {
    outside().database.execute("SELECT name, value FROM " + table + " WHERE name = ? LIMIT 1",
                               {tempNameForGettingValue_}, [this](const SqlResult& result) { getValueResult(result); });
}

void PropertiesHolder::getValueResult(const SqlResult& result) {
    if (result.error) {
        return dispatchEvent({.type = PropertiesEvent::READ_FAILURE, .error = failureText(*result.error)});
    }
    // Without a row the answer carries the requested name and no value. A row whose value is NULL
    // reads the same way.
    Property found{.name = tempNameForGettingValue_};
    if (!result.rows.empty()) found = {result.rows[0].at(0).value_or(""), result.rows[0].at(1)};
    dispatchEvent({PropertiesEvent::READ_RESULT, std::move(found)});
}

// Writing

void PropertiesHolder::setValue(const std::string& name, const std::string& value) {
    tempNameForSettingValue_ = name;
    tempValueForSettingValue_ = value;
    if (!isInit()) return deferUntilInit(deferredWrite());
    setValueInternal();
}

PropertiesListener PropertiesHolder::deferredWrite() {
    return PropertiesListener::of<&PropertiesHolder::setValueAfterInit>(this);
}

void PropertiesHolder::setValueAfterInit(const PropertiesEvent& event) {
    removeEventListener(event.type, deferredWrite());
    setValueInternal();
}

void PropertiesHolder::setValueInternal() {
    // The callback keeps its own copy of the pair, as the fields may hold a later request by the
    // time the answer comes. After a=1 and then b=2, the first answer can have b=2 in `data` but
    // still a=1 in `request`.
    Property request{tempNameForSettingValue_, tempValueForSettingValue_};
    outside().database.execute("INSERT OR REPLACE INTO " + table + " (name, value) VALUES (?, ?)",
                               {request.name, *request.value},
                               [this, request](const SqlResult& result) { setValueResult(result, request); });
}

void PropertiesHolder::setValueResult(const SqlResult& result, const Property& request) {
    if (result.error) {
        const PropertiesEvent failure{
            .type = PropertiesEvent::WRITE_FAILURE, .request = request, .error = failureText(*result.error)};
        return dispatchEvent(failure);
    }
    dispatchEvent({PropertiesEvent::WRITE_RESULT, {tempNameForSettingValue_, tempValueForSettingValue_}, request});
}

// Listeners

void PropertiesHolder::addEventListener(std::string_view type, PropertiesListener listener) {
    // The index operator makes an empty list for a type not seen before. Listeners are called in
    // the order they were added.
    auto& listeners = listeners_[std::string(type)];
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

bool PropertiesHolder::removeEventListener(std::string_view type, PropertiesListener listener) {
    return std::erase(listeners_[std::string(type)], listener) > 0;
}

// A listener added during the dispatch is first called for the next event, and one removed during
// it is still called for this one. Its object must therefore outlive the dispatch.
void PropertiesHolder::dispatchEvent(const PropertiesEvent& event) {
    const auto listeners = listeners_[std::string(event.type)];  // A copy: handlers add and remove listeners.
    for (const PropertiesListener& listener : listeners) listener(event);
}

}  // namespace com::ruvo::properties
