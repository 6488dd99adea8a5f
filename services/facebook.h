#pragma once

namespace Pexora
{
// Starts the social-network SDK and reports app activations to it.
class CFacebook
{
public:
    // Android 6.0: the SDK is never started on this version or older.
    static constexpr int kLastUnsupportedApiLevel = 23;

    // At start and on every return to the foreground: starts the SDK, or reports an activation
    // once it runs.
    void Init();

    bool IsInitialized() const { return isInitialized; }
    bool InitializationFailed() const { return initializationFailed; }

private:
    void OnInitComplete();
    static void OnGameShown(bool isGameShown);

    bool isInitialized = false;
    bool initializationFailed = false;
};
}  // namespace Pexora
