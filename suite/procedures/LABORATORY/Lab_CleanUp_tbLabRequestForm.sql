-- Removes a user's lines of an earlier laboratory request form.
-- params: userid
DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = :userid;
