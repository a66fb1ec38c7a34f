#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/RecordMapper.hpp"

namespace platform {

// Root of the records that keep the dictionary they were given and read
// single values from it. `dict`, `key` and `value` are base state: no
// dictionary can set them (they are not described), only the subclass's own
// declared fields can.
class SuperEntity {
public:
    SuperEntity() = default;
    // Declared with the virtual destructor, which alone would leave the records
    // without a move: every row moved into a list copied the dictionary it kept.
    SuperEntity(const SuperEntity&) = default;
    SuperEntity(SuperEntity&&) noexcept = default;
    SuperEntity& operator=(const SuperEntity&) = default;
    SuperEntity& operator=(SuperEntity&&) noexcept = default;
    virtual ~SuperEntity() = default;

    platform::Value::Object dict;
    std::string key;
    std::string value;

    // Keeps the dictionary for `dictContains`; subclasses read their fields after.
    virtual void setEntityWithDict(const platform::Value::Object& d) { dict = d; }
    // The entry under the key as text, or the default when it is missing, null
    // or the text "null" (exactly; "NULL" is a value).
    std::string dictContains(std::string_view k, std::string_view defaultValue) const;
    // The same read of any dictionary, for a record that keeps none.
    static std::string textIn(const platform::Value::Object& d, std::string_view k, std::string_view defaultValue);

    // Names of the fields the record's own class declares, in declared order.
    virtual std::vector<std::string> getAllPropertys() const { return {}; }
    virtual std::optional<platform::Value> getValueOfProperty(std::string_view) const { return std::nullopt; }
    // Stores the value's text form in an own field; false for any other name.
    virtual bool setValueOfProperty(std::string_view, const platform::Value&) { return false; }
    // Fills own fields with the text form of each entry, except skipped keys,
    // undeclared keys and nulls.
    void setValueOfDict(const platform::Value::Object& d, const std::vector<std::string>& skip);
    void setEntitiyWithDict(const platform::Value::Object& d, const std::vector<std::string>& skip) {
        setValueOfDict(d, skip);
    }
    // Applies every entry by key; nulls and undeclared keys are ignored.
    virtual void config(const platform::Value::Object&) {}
    platform::Value::Object getDicWithKeys(const platform::Value::Object&) const { return {}; }

    BOOST_DESCRIBE_CLASS(SuperEntity, (), (), (), ())
};

// Gives a subclass the by-name operations over its own described fields:
// `class X : public SuperEntityOf<X> { ... }; BOOST_DESCRIBE_CLASS(X, (SuperEntityOf<X>), (...), (), ())`.
template <typename Derived>
class SuperEntityOf : public SuperEntity {
public:
    std::vector<std::string> getAllPropertys() const override {
        std::vector<std::string> names;
        boost::mp11::mp_for_each<mapper::OwnFields<Derived>>([&](auto d) { names.emplace_back(d.name); });
        return names;
    }

    std::optional<platform::Value> getValueOfProperty(std::string_view name) const override {
        std::optional<platform::Value> out;
        const auto& self = static_cast<const Derived&>(*this);
        boost::mp11::mp_for_each<mapper::OwnFields<Derived>>([&](auto d) {
            if (d.name == name) out = mapper::exportValue(self.*d.pointer);
        });
        return out;
    }

    bool setValueOfProperty(std::string_view name, const platform::Value& v) override {
        bool found = false;
        auto& self = static_cast<Derived&>(*this);
        auto text = mapper::textOf(v);
        boost::mp11::mp_for_each<mapper::OwnFields<Derived>>([&](auto d) {
            if (d.name != name) return;
            found = true;
            // A value without a text form (a list, a dictionary) still reaches
            // the field, which takes what it can of it.
            mapper::assign(self.*d.pointer, text ? platform::Value(*text) : v);
        });
        return found;
    }

    void config(const platform::Value::Object& d) override { mapper::fill(static_cast<Derived&>(*this), d); }

    BOOST_DESCRIBE_CLASS(SuperEntityOf, (SuperEntity), (), (), ())
};

}  // namespace platform
