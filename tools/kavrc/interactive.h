/*
 * interactive.h - kavrc's full-screen mode on a terminal.
 */
#ifndef KAVRC_INTERACTIVE_H
#define KAVRC_INTERACTIVE_H

/* Runs until the user quits or the input ends; returns the exit status.
 * The terminal is restored however it ends. */
int RunInteractive();

#endif
