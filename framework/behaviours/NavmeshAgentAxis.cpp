/*
 * Switches off the agent's rotation and up-axis updates once, at creation, and does nothing
 * without an agent.
 */
#include "framework/behaviours/NavmeshAgentAxis.h"

#include "engine/navigation/NavAgent.h"

namespace saltpaw {

void NavmeshAgentAxis::OnCreate() {
    if (NavAgent* agent = GetComponent<NavAgent>()) agent->updateRotation = agent->updateUpAxis = false;
}

}  // namespace saltpaw
