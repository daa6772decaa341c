// secret.cpp: drawing the secret.
#include "mainwindow/secret.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

qint16 digitFromUniform(float r)
{
    // For r = 0.5 this is floor(5.5) = 5; r = 1.0 would give 10, which the clamp turns into 9.
    const double d = std::floor(double(r) * 9.0 + 1.0);
    return qint16(std::clamp(d, 1.0, 9.0));
}

Digits drawSecret(UniformSource &random)
{
    Digits s{};
    for (auto &d : s)
        d = digitFromUniform(random.next());
    // Digits are settled left to right, so each loop compares only with digits that no longer
    // change.
    while (s[1] == s[0])
        s[1] = digitFromUniform(random.next());
    while (s[2] == s[1] || s[2] == s[0])
        s[2] = digitFromUniform(random.next());
    while (s[3] == s[2] || s[3] == s[1] || s[3] == s[0])
        s[3] = digitFromUniform(random.next());
    return s;
}

} // namespace quorvane
