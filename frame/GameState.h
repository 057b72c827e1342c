/*
 * Lists the states GameManager switches between, beginning from Ready.
 */
#pragma once

enum class GameState { Ready = 0, Playing = 1, Pause = 2, End = 3, Fail = 4, Completed = 5, Refresh = 6 };
