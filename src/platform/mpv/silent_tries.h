#pragma once

namespace sonavel {

// The tries in a row that gave no sound. Their limit ends an endless list, whoever expands it.
class SilentTries {
public:
    void Count() { ++count_; }
    void Reset() { count_ = 0; }
    bool TooMany() const { return count_ > kLimit; }

private:
    // A dead page address costs two: ours and then mpv's.
    static constexpr int kLimit = 200;

    int count_ = 0;
};

}  // namespace sonavel
