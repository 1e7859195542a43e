# The controllers are played on real boards, through the boards' own fixture.
target_sources(test_game PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gameplay/BoardTest.cpp)
