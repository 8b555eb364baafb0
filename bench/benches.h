#pragma once

// Each prints its figures beside their targets. docs/speed.md says what they measure.
namespace corvallen::bench {

void Memory();
void BattleStep();
void BattleFrame();
void SceneLoads();
void DriverSpeed();
void Minimised();
void ServerSaves();

}  // namespace corvallen::bench
