#pragma once

#include <string>

namespace Platform
{
// What the ad service reports about one shown ad, for revenue analytics.
struct SAdImpressionData
{
    std::string AdNetwork;
    std::string AdUnit;
    std::string InstanceName;
    double Revenue = 0.0;  // [Units: USD]
};
}  // namespace Platform
