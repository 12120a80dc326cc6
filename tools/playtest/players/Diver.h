#pragma once

namespace saltpaw {

class Hands;
class RandomSource;

/// The goal player under water. It goes as deep as its gear allows, and learns from being bitten.
class Diver {
public:
    Diver(Hands& hands, RandomSource& whim) : _hands(hands), _whim(whim) {}

    /// Plays one dive, until that ends by itself.
    void Dive(bool staysShallow);

private:
    bool KeepClearOfTeeth();
    bool Gather(float reach);
    bool Chase();

    Hands& _hands;
    RandomSource& _whim;
    float _caution = 0;  ///< Metres that it stays above what its gear allows.
};

}  // namespace saltpaw
