/*
 * Gives each temperament its name as a string literal; a value outside the enum is named "Brave".
 */
#include "game/ai/AITemperament.h"

namespace App::AI {

const char* AITemperamentName(AITemperament temperament) {
    switch (temperament) {
        case AITemperament::Brave: return "Brave";
        case AITemperament::Fearful: return "Fearful";
        case AITemperament::Policeman: return "Policeman";
    }
    return "Brave";
}

}  // namespace App::AI
