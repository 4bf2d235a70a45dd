#pragma once
// Reads an animator controller document into an AnimatorController, checking every name and value. The first
// problem stops the read with a message that says where it is ("layers[0] 'Base Layer': states[2] 'Punch':
// transitions[0]: unknown state 'Fihgt'").
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace Engine {

class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& out) : out(out) {}
    // False with `error` set on the first problem.
    bool Read(const nlohmann::json& doc, std::string& error);

private:
    void ReadParameters(const nlohmann::json& list);
    void ReadLayer(const nlohmann::json& data, int index);
    void ReadStateBody(const nlohmann::json& data, AnimatorLayerSpec& layer, AnimatorStateSpec& state);
    void ReadTransitions(const nlohmann::json& list, const AnimatorLayerSpec& layer,
                         std::vector<AnimatorTransitionSpec>& out, const std::string& where);
    AnimatorTransitionSpec ReadTransition(const nlohmann::json& data, const AnimatorLayerSpec& layer);
    AnimatorConditionSpec ReadCondition(const nlohmann::json& data);
    void ReadRootMotion(const nlohmann::json& data, RootMotionSpec& rm);
    void ReadWrites(const nlohmann::json& data, std::vector<ParameterWrite>& out);
    int Parameter(const std::string& name) const;
    int Pose(const nlohmann::json& v) const;

    AnimatorController& out;
    std::string where;  // path of what is being read, for the message
};

}  // namespace Engine
