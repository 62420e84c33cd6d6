#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace com::ruvo::properties {

struct Property {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const Property&) const = default;
};

/// The store's answer to a request: a result, or a failure in its place.
struct PropertiesEvent {
    static constexpr std::string_view READ_RESULT = "read_result";
    static constexpr std::string_view WRITE_RESULT = "write_result";
    static constexpr std::string_view READ_FAILURE = "read_failure";
    static constexpr std::string_view WRITE_FAILURE = "write_failure";

    std::string_view type;
    /// The latest request of the kind answered, which may be a later one than this answers.
    Property data;
    /// Of a write's answer: the pair that this write stored, or failed to store.
    Property request;
    /// Of a failure: the file's path and the reason.
    std::string error;

private:
    friend class PropertiesHolder;

    static constexpr std::string_view INIT_SUCCESS = "init_success";
};

/// A member function together with its object. Unlike a `std::function` it can be compared, and so be removed again.
class PropertiesListener {
public:
    template <auto Method, typename Object>
    static PropertiesListener of(Object* object) {
        return {object, [](void* self, const PropertiesEvent& event) { (static_cast<Object*>(self)->*Method)(event); }};
    }

    void operator()(const PropertiesEvent& event) const { call_(object_, event); }
    bool operator==(const PropertiesListener&) const = default;

private:
    using Call = void (*)(void*, const PropertiesEvent&);

    PropertiesListener(void* object, Call call) : object_(object), call_(call) {}

    void* object_;
    Call call_;
};

}  // namespace com::ruvo::properties
