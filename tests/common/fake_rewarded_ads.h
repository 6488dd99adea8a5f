/*
 * Keeps the two callbacks of the latest ad request so that a test can decide how the ad ends. A
 * second request before an answer replaces the first one's callbacks, while Sources goes on
 * listing both.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/interface/rewarded_ads.h"

namespace PexoraTest
{
// Rewarded ads that wait for the test: each request is kept until Finish or Fail answers it.
class CFakeRewardedAds final : public Pexora::IRewardedAds
{
public:
    void TryPlayAd(std::function<void()> onFinish, std::function<void()> onFailed,
                   Pexora::EAdSourceRewarded source) override
    {
        Sources.push_back(source);
        finish = std::move(onFinish);
        fail = std::move(onFailed);
    }
    bool IsAdReady() const override { return Ready; }
    bool IsPlaying() const { return finish || fail; }
    void Finish() { Answer(finish); }
    void Fail() { Answer(fail); }

    bool Ready = true;
    std::vector<Pexora::EAdSourceRewarded> Sources;

private:
    void Answer(std::function<void()>& chosen)
    {
        // Both callbacks are cleared before the call, so IsPlaying is already false inside it and
        // a new ad requested there keeps its callbacks.
        std::function<void()> call = std::move(chosen);
        finish = nullptr;
        fail = nullptr;
        if (call)
            call();
    }

    std::function<void()> finish;
    std::function<void()> fail;
};
}  // namespace PexoraTest
