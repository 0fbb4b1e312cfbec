// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <utility>

// Sets environment variables (a null value unsets one) for its life, then puts back what was there.
class TScopedEnvironment {
public:
    TScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            m_before.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~TScopedEnvironment() {
        for (const TBefore& before : m_before) {
            if (before.set)
                qputenv(before.name, before.value);
            else
                qunsetenv(before.name);
        }
    }

private:
    struct TBefore {
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<TBefore> m_before;
};
