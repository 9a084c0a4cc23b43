#include "core/model/Texts.hpp"

#include "core/model/Cp1251.hpp"

namespace kiv::texts {

const std::string& Timer1Name() {
    static const std::string name = Cp1251("Меандр1Гц");
    return name;
}

const std::string& Timer2Name() {
    static const std::string name = Cp1251("Меандр2Гц");
    return name;
}

} // namespace kiv::texts
