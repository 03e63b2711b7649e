#include <gmock/gmock.h>

#include "tests/support/party.h"

using test::CarNamed;
using test::Json;
using test::Party;
using test::Player;

TEST(OnlineBattle, TwoPlayersFindEachOther) {
    Party party;
    Player& ann = party.Add("Ann");
    Player& bob = party.Add("Bob");
    party.StartMatch(ann, bob, "Arena", "DeathMatch");
    ann.ExpectNoErrors();
    bob.ExpectNoErrors();
}
