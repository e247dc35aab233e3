#!/usr/bin/env bash
# The bash completion of plimsa-calc, driven as bash drives it: COMP_WORDS split at "=".
# Usage: completion_test.sh path/to/plimsa-calc.bash-completion
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
failed=0
expect() {
  local want=$1
  shift
  COMP_WORDS=(plimsa-calc "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _plimsa_calc
  local got="${COMPREPLY[*]}"
  if [[ $got != "$want" ]]; then
    echo "plimsa-calc $*: completed to '$got', expected '$want'"
    failed=1
  fi
}
expect '--period' --pe
expect '--solve --schedule --start' --s
expect 'weekly fortnightly biweekly monthly' --period ''
expect 'biweekly' --period b
expect 'weekly' --period = w
expect 'amount rate payment years' --solve ''
expect 'payments yearly' --schedule =
expect 'yearly' --schedule = y
expect '' --schedule ''
expect '' --amount ''
expect '--csv' --amount 5 --c
expect '--extra --extra-from' --schedule --ex
expect '--yearly-extra --yearly-at' --yearl
expect '--lump --lower-payment' --l
expect '' --lump ''
expect '' --extra-from = ''
expect '--lower-payment' --yearly-at 3 --low
expect '--rate --rate-change' --schedule --rat
expect '--payment --payment-fee' --paym
expect '--fee' --f
expect '--keep-payment' --rate-change 61=7.5 --k
expect '' --rate-change ''
expect '' --fee = ''
exit $failed
