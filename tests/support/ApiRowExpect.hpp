#pragma once

#include <gtest/gtest.h>

#include "keelbase/api/ApiTable.hpp"
#include "platform/foundation/Value.hpp"

namespace apitest {

// The table's form of a value as a builder puts it in the request.
inline Keelbase::ApiForm formOf(const platform::Value& value) {
    if (value.isBool()) return Keelbase::ApiForm::Flag;
    if (value.isNumber()) return Keelbase::ApiForm::Number;
    return Keelbase::ApiForm::Text;
}

// A request's keys held to its row: none the row lacks, each in its declared
// form, and, with `requiredToo`, every key the row requires.
inline void expectKeysOfRow(const Keelbase::ApiRow& row, const platform::Value::Object& params,
                            bool requiredToo = true) {
    for (const auto& [key, value] : params) {
        const auto* declared = row.param(key);
        if (!declared) {
            ADD_FAILURE() << "\"" << key << "\" is not in the table";
            continue;
        }
        EXPECT_EQ(formOf(value), declared->form) << key;
    }
    if (!requiredToo) return;
    for (const auto& p : row.params)
        if (p.required) {
            EXPECT_TRUE(params.find(p.key)) << "\"" << p.key << "\" is required";
        }
}

}  // namespace apitest
