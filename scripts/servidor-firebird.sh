#!/usr/bin/env bash
# Starts or stops a local Firebird server for the server tests (placeholder).
exit 0
