#pragma once
// Whether the program holds its database while it waits for its user. While a box is asked or a
// window waits for its user, no connection of the program may have a statement under way or a
// transaction open, and no file may be held whole: another desk's write would wait on it, and fail
// past its wait, for as long as the user leaves the box standing. Only a hold the program marks as
// on purpose (jet::HeldOnPurpose) passes. The test's own connections stand for another desk and
// never count.
#include "platform/jet/Jet.h"

#include <QString>

// What the program holds, told for a test's failure; empty when it holds nothing, or holds it on purpose.
QString whatTheProgramHolds();

// Fails the running test when the program holds its database while it waits for its user in the
// way named ("the box \"...\"").
void expectNothingHeldWhile(const QString& waiting);

// The test's own connection, which stands for another desk until it is closed or let go again.
void standsForAnotherDesk(const jet::Connection& connection);
void noLongerAnotherDesk(const jet::Connection& connection);
