#pragma once
// Which dead pedestrians the quests count, told by the name of the pedestrian's object (templates and their
// numbered copies): gang members count for the gang task, officers for the police task, anyone else for none.
#include <string>

namespace App::Levels {

class QuestKills {
public:
    enum class Kind { None, Gang, Cop };

    static Kind KindOf(const std::string& objectName);
    // Reports one death of that object to the scene's quest manager, when there is one and the name counts.
    static void Report(const std::string& objectName);
};

}  // namespace App::Levels
